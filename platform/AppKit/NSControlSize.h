/*
 * Numbers three control sizes from 0, with the regular one first.
 */
#pragma once

enum NSControlSize { NSControlSizeRegular = 0, NSControlSizeSmall = 1, NSControlSizeMini = 2 };
