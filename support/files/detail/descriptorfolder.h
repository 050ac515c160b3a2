#pragma once
/// This process's folder of descriptors (/proc/self/fd), through which a file held by its place
/// (O_PATH) is opened again, or its attributes read, as the very file held: never whatever has its
/// name by now.

/// The folder, open (O_PATH) from its first use on; -1 where /proc is not mounted (a container, a
/// chroot). A child that fork made holds its own, as the parent's names the parent's files.
int DescriptorFolder();
