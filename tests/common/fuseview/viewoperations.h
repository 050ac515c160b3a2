#pragma once
/// The calls of the pass-through view: each does to the backing file what was asked of the view's.

#define FUSE_USE_VERSION 31
#include <fuse.h>

/// The view's operations; they read the view's settings (an RViewSettings) from libfuse's private data.
fuse_operations ViewOperations();
