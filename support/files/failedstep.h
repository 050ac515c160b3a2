#pragma once

/// The step of a replacement that failed. Changed: the file is not the one the caller loaded;
/// Folder: the folder of an existing file cannot be written; Copy: the copy of the old text that a
/// write in place keeps first could not take its name beside the file (a name of the longest length
/// leaves no room for it); Locked: another program held the file's lock for as long as a save
/// waits for it (lockwait.h), or the wait was given up; Backup: the backup a caller asked for
/// could not be made, or a folder stands in its place. After Folder, Copy, Locked and Backup the
/// file is left as it was.
enum class EFileStep { None, Open, Write, Replace, Changed, Folder, Copy, Locked, Backup };
