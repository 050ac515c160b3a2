#pragma once
/// A program that writes files takes a file-size limit (ulimit -f) as a failed write, not as its
/// end. Left to its default, the signal the kernel sends for a write beyond the limit (SIGXFSZ)
/// kills the process, with all its unsaved work, and leaves behind a half-made new file or a file
/// torn in place. Caught, that write fails with EFBIG instead, and is reported as any failed write:
/// the file whole, or the copy of its previous text named at once. It is caught by a handler that
/// does nothing rather than ignored, since an ignored signal stays ignored in every program this
/// one starts (openers, the browser engine's helpers), where a caught one is back to its default.

/// Catches SIGXFSZ for the whole process, doing nothing with it; called once, at the start of a
/// program.
void CatchFileSizeSignal();
