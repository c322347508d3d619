// Whether this test binary runs under AddressSanitizer. That build looks for memory
// faults, ten to forty times slower: tests that repeat one behaviour over many random
// inputs take fewer of them there.
#pragma once

namespace el::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMitSanitizern = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMitSanitizern = true;
#else
inline constexpr bool kMitSanitizern = false;
#endif
#else
inline constexpr bool kMitSanitizern = false;
#endif

}  // namespace el::test
