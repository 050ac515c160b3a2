#pragma once
/// The one judge of whether a name still names a file already judged: a file looked at, opened,
/// locked or read, whose name another program may have given to another file meanwhile (a save by
/// rename), or another user to a second name of it (a shared folder). Every step of the write layer
/// that acts on a file after judging it by its name asks here, so that each asks the same:
/// - the same file: the same device and number. A file held open keeps its number on every file
///   system, and a look at a name that still names it reaches that same file: a FUSE view or an
///   overlay numbers a file anew only once the kernel forgot it, which it never does while the file
///   is held. So a file of another number is another file, whatever its size and times: a save by
///   rename gives the replaced file and the one replacing it the same change time, and its maker may
///   give the new one the old one's size and modification time;
/// - a regular file, with no second name in a shared folder (IsSharedSecondName), nor, in such a
///   folder, a name given or taken since it was judged: the kernel may show a file through a name
///   that another file is taking from it in that moment, with one name fewer than it has.
/// Where the judge cannot tell, it takes the two for two files: a false "another file" costs a look
/// afresh or a question, a false "the same" would lose another program's save. A look that fails is
/// an error of the caller's step, never a verdict. Where another file has the name, the caller looks
/// afresh, and every look afresh of one read or write spends from one budget (CAttempts), however
/// its steps nest, so that a name that keeps changing ends it soon, and the step that gave up says
/// so where it gives up, never as a file another program uses.

#include <string>

#include <sys/stat.h>

/// The looks afresh that one read or write may take at a name that another file keeps taking.
class CAttempts {
public:
    /// Takes one look afresh; false once none is left: the caller gives up, saying that the name
    /// kept changing.
    bool LookAgain() {
        if (m_Left == 0) return false;
        --m_Left;
        return true;
    }

private:
    int m_Left = 100;
};

/// What a name names, as the judge finds it.
enum class EVerdict {
    Named,      ///< the file judged
    Other,      ///< another file, or, in a shared folder, the file judged with its names changed: look afresh
    Unnamed,    ///< nothing
    SecondName, ///< the file judged, with a second name in a shared folder: refused
    Failed      ///< a look failed, errno says why: the caller's step fails with it
};

/// True when xNow is the status of the file judged as xJudged, held open or by its place meanwhile:
/// the same device, number and type.
bool SameFile(const struct stat& xJudged, const struct stat& xNow);

/// The verdict on the name xName of the folder xFolder (a descriptor, O_PATH will do; AT_FDCWD for a
/// file system name), which a look showed as xNamed, naming the file held whose status is xOpen now
/// (never Unnamed nor Failed). xLooked, for a file opened by its name, is its status as a look at the
/// name (or its place) showed it before it was opened: in a shared folder, a file whose names changed
/// since (their count, or its change time alone, its mode, owner and group kept) is Other, as that
/// look may have caught it with one name fewer than it has.
EVerdict NameVerdict(int xFolder, const std::string& xName, const struct stat& xNamed,
                     const struct stat& xOpen, const struct stat* xLooked = nullptr);

/// Looks at the name xName of the folder xFolder now, and at the file held as xFile, as their file
/// system has them, and gives the NameVerdict on them. The file's status now goes to rNow. A file its
/// file system no longer answers for (a FUSE view's file that a rename removed: ESTALE) is told from
/// the one named by the number the kernel keeps for it: Other where that differs, else Failed.
EVerdict StillNamed(int xFolder, const std::string& xName, int xFile, struct stat& rNow,
                    const struct stat* xLooked = nullptr);

/// True where the file held as xFile has left the name xName of the folder xFolder: another file, or
/// none, has it by now (StillNamed's Other or Unnamed). errno is kept.
bool LeftTheName(int xFolder, const std::string& xName, int xFile);
