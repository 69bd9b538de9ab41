#pragma once
// The one place that picks the coroutine library: libc++ 13 (emscripten 3.1.6) has it only as
// <experimental/coroutine>, in std::experimental. Engine code names these types through here.
#if __has_include(<coroutine>)
#include <coroutine>
#endif

#if defined(__cpp_lib_coroutine)
namespace engine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine
#else
#include <experimental/coroutine>
// Clang warns at every co_await that this header is deprecated; here it is the only one there is.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace engine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine
#endif
