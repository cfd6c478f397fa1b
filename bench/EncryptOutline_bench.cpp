// The encryption outline with 1,000 rows in five groups: one load (rows,
// cells and height) and one group toggle.
#include <benchmark/benchmark.h>

#include "AppKit/NSTreeNode.h"
#include "Encrypt/Outline/VLEncryptDataFactory.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Kestrel/VLNOutlineView.h"
#include "Wren/VLEncryptDevice.h"
#include "support/TaskEnvironment.h"

namespace {

constexpr int kGroups = 5, kRowsPerGroup = 199;  // 5 group rows + 995 device rows

// Device ids run from d0-0 to d4-198, so no two rows share one. The root is only a container: it
// carries a string instead of a device, and the groups hang from it in the order of g.
std::shared_ptr<NSTreeNode> bigTree() {
  VLEncryptDataFactory factory;
  auto root = NSTreeNode::treeNodeWithRepresentedString("root");
  for (int g = 0; g < kGroups; ++g) {
    auto group = factory.getGroupNodeData(g);
    for (int i = 0; i < kRowsPerGroup; ++i) {
      auto device = std::make_shared<VLEncryptDevice>();
      device->setDeviceId("d" + std::to_string(g) + "-" + std::to_string(i));
      group->mutableChildNodes().push_back(NSTreeNode::treeNodeWithRepresentedObject(device));
    }
    root->mutableChildNodes().push_back(group);
  }
  return root;
}

void BM_OutlineLoad(benchmark::State& state) {
  TaskEnvironment env;
  auto list = VLEncryptInfoContentView::make({{0, 0}, {520, 430}});
  auto root = bigTree();
  // The tree is built before the loop and the same root is handed over each time, so the figure
  // leaves out making the nodes.
  for (auto _ : state) {
    list->updateViewByNode(root);
    list->outlineView()->layoutCellsIfNeeded();
    benchmark::DoNotOptimize(list->calculateTotalHeight());
  }
  state.counters["rows"] = static_cast<double>(list->outlineView()->numberOfRows());
}
BENCHMARK(BM_OutlineLoad);

void BM_OutlineToggleGroup(benchmark::State& state) {
  TaskEnvironment env;
  auto list = VLEncryptInfoContentView::make({{0, 0}, {520, 430}});
  list->updateViewByNode(bigTree());
  // The middle group of the five, so a toggle has other groups both above and below it.
  auto group = list->rootNode()->childNodes()[2];
  for (auto _ : state) {
    // Each call flips the group, so iterations alternate between hiding and showing its 199 rows,
    // and the figure is the mean of the two.
    list->clickedGroupNode(group);
    list->outlineView()->layoutCellsIfNeeded();
  }
}
BENCHMARK(BM_OutlineToggleGroup);

}  // namespace

BENCHMARK_MAIN();
