// Whether the build runs under the address sanitizer, which keeps a heap of
// its own and checks only the memory it hands out. gcc says so by a macro,
// clang by a feature.
#pragma once

namespace kz {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool AddressSanitizer = true;
#else
inline constexpr bool AddressSanitizer = false;
#endif
#else
inline constexpr bool AddressSanitizer = false;
#endif

}  // namespace kz
