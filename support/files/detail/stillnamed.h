#pragma once
/// The one judge of whether a name still names a file already judged: a file looked at, opened,
/// locked or read, whose name another program may have given to another file meanwhile (a save by
/// rename), or another user to a second name of it (a shared folder). Every step of the write layer
/// that acts on a file after judging it by its name asks here, so that each asks the same:
/// - the same file: by device and number where the file's own file system's record trusts numbers
///   (trust.h); where it does not (a FUSE view or an overlay numbers a file anew), a file of another
///   number is still that file while its type, size and times are the same;
/// - a regular file, with no second name in a shared folder (IsSharedSecondName), nor, in such a
///   folder, a name given or taken since it was judged: the kernel may show a file through a name
///   that another file is taking from it in that moment, with one name fewer than it has.
/// Where another file has the name, the caller looks afresh, and every look afresh of one read or
/// write spends from one budget (CAttempts), however its steps nest, so that a name that keeps
/// changing ends it soon, and says so, never as a file another program uses.

#include <string>

#include <sys/stat.h>

/// The looks afresh that one read or write may take at a name that another file keeps taking.
class CAttempts {
public:
    /// Takes one look afresh; false, and RanOut from then on, once none is left.
    bool LookAgain() {
        if (m_Left == 0) return false;
        --m_Left;
        return true;
    }
    /// True once a look afresh was asked for and none was left: the name kept changing.
    bool RanOut() const { return m_Left == 0; }

private:
    int m_Left = 100;
};

/// True when xNow is the status of the file judged as xJudged and open as xFile (whose file
/// system's record is asked only where the numbers differ).
bool SameFile(const struct stat& xJudged, const struct stat& xNow, int xFile);

/// The verdict on the name xName of the folder xFolder (a descriptor, O_PATH will do; AT_FDCWD for a
/// file system name), which a look showed as xNamed, naming the file open as xFile, whose status is
/// xOpen now: 0 where it names that file; ESTALE where another file has the name (the name is looked
/// at afresh); EACCES where the file has a second name in a shared folder. xLooked, for a file opened
/// by its name, is its status as a look at the name (or its place) showed it before it was opened:
/// in a shared folder, a file whose names changed since (their count, or its change time alone) is
/// looked at afresh too (ESTALE), as that look may have caught it with one name fewer than it has.
int NameVerdict(int xFolder, const std::string& xName, const struct stat& xNamed, int xFile,
                const struct stat& xOpen, const struct stat* xLooked = nullptr);

/// Looks at the name xName of the folder xFolder now, and at the file open as xFile, as their file
/// system has them, and gives the NameVerdict on them; ENOENT where nothing has the name, or the
/// errno of a look. The file's status now goes to rNow.
int StillNamed(int xFolder, const std::string& xName, int xFile, struct stat& rNow,
               const struct stat* xLooked = nullptr);
