# cmake --install: the module, its kits, velt-host with its hooks and what
# they read at run time (share/VeltSetting), the headers, and a package
# config, so another project's find_package(VeltSetting) links
# VeltSetting::VeltSetting.
include(CMakePackageConfigHelpers)

get_property(velt_kits GLOBAL PROPERTY VELT_KITS)
install(TARGETS VeltSetting ${velt_kits} EXPORT VeltSettingTargets LIBRARY DESTINATION lib)
install(TARGETS velt-host RUNTIME DESTINATION bin)
install(TARGETS XProcSocket VeltHostHooks LIBRARY DESTINATION lib)
# The kits' headers sit beside their sources; the module's under src/.
foreach(tree src platform host)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${tree}/ DESTINATION ${VELT_INSTALL_INCLUDEDIR}
          FILES_MATCHING PATTERN "*.h" PATTERN "data" EXCLUDE)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${VELT_INSTALL_DATADIR}/resources)

set(velt_package_dir lib/cmake/VeltSetting)
# The config finds again what the kits link; fontconfig only when it was there.
get_target_property(velt_coretext_deps CoreText INTERFACE_LINK_LIBRARIES)
if("Fontconfig::Fontconfig" IN_LIST velt_coretext_deps)
  set(VELT_PACKAGE_FONTCONFIG ON)
else()
  set(VELT_PACKAGE_FONTCONFIG OFF)
endif()
install(EXPORT VeltSettingTargets NAMESPACE VeltSetting:: DESTINATION ${velt_package_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/VeltSettingConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/VeltSettingConfig.cmake INSTALL_DESTINATION ${velt_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VeltSettingConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VeltSettingConfig.cmake ${PROJECT_BINARY_DIR}/VeltSettingConfigVersion.cmake
        DESTINATION ${velt_package_dir})
