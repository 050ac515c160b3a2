#pragma once
/// The size of a test's work by build. Under AddressSanitizer a test runs several times slower, and
/// there it checks memory, not time: tests that draw many random subjects or convert long runs take
/// fewer or shorter ones, the same ones first. The normal build keeps the full size, and with it the
/// time limit that catches a return to quadratic time.

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif

/// xNormal in the normal build, xSanitized in the sanitizer build.
template <class Size> constexpr Size SanitizedSize(Size xNormal, Size xSanitized) {
    return kSanitizedBuild ? xSanitized : xNormal;
}
