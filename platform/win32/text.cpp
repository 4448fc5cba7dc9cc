/*
 * Converts between UTF-8, wide text and the system's code page. Each conversion calls the system
 * twice, first to measure and then to fill.
 */
#include "platform/win32/win32.h"

namespace platform {

namespace {

std::string narrowed(std::wstring_view text, UINT codePage, DWORD flags) {
    // Room 0 asks for the length needed: "é" is one wide character but two bytes in UTF-8. A
    // failed call answers 0, which leaves the result empty.
    const auto convert = [&](char* target, std::size_t room) {
        return WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()),
                                   target, static_cast<int>(room), nullptr, nullptr);
    };
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), result.size());
    return result;
}

} // namespace

std::wstring win32::toWide(std::string_view text) {
    const auto convert = [&](wchar_t* target, std::size_t room) {
        return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                   static_cast<int>(text.size()), target, static_cast<int>(room));
    };
    std::wstring result(convert(nullptr, 0), L'\0');
    convert(result.data(), result.size());
    return result;
}

std::string win32::toUtf8(std::wstring_view text) {
    return narrowed(text, CP_UTF8, WC_ERR_INVALID_CHARS);
}

std::string toCodePage(std::string_view text) {
    // Goes by way of wide text, so malformed UTF-8 gives an empty result here too.
    return narrowed(win32::toWide(text), CP_ACP, 0);
}

} // namespace platform
