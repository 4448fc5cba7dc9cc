#include "gui/png_decoder.h"

#include <png.h>

#include <cstring>

namespace VSTGUI {

namespace {

constexpr png_uint_32 kMaxWidth = 4096;
constexpr png_uint_32 kMaxHeight = 32768;
constexpr std::size_t kBytesPerPixel = 4;

/// Written without branches and in 16 bits, so that the compiler vectorises it.
void premultiply(std::uint8_t* row, int width) {
    for (std::uint8_t* pixel = row; pixel != row + kBytesPerPixel * width;
         pixel += kBytesPerPixel) {
        const std::uint8_t alpha = pixel[3];
        for (std::size_t channel = 0; channel < kBytesPerPixel; ++channel) {
            const auto product =
                static_cast<std::uint16_t>(pixel[channel] * (channel == 3 ? 255 : alpha) + 128);
            pixel[channel] = static_cast<std::uint8_t>((product + (product >> 8)) >> 8); // / 255
        }
    }
}

/// libpng reports errors with a long jump, which runs no destructors. So the functions that it
/// can jump out of own nothing; all that needs releasing belongs to this object or its caller.
class PngReader {
public:
    explicit PngReader(std::span<const std::byte> file) : unread(file) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    bool read(DecodedImage& result) {
        if (!png || !info)
            return false;
        if (setjmp(png_jmpbuf(png)) != 0)
            return false;
        readOrJump(result);
        return true;
    }

private:
    void readOrJump(DecodedImage& result) {
        png_set_read_fn(png, &unread, supplyBytes);
        png_set_user_limits(png, kMaxWidth, kMaxHeight);
        png_read_info(png, info);

        png_set_expand(png); // palettes, low-bit grey and transparent colours
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        png_set_bgr(png);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);

        result.width = static_cast<int>(png_get_image_width(png, info));
        result.height = static_cast<int>(png_get_image_height(png, info));
        result.image = platform::createImage(result.width, result.height);
        if (!result.image)
            png_error(png, "out of memory");

        for (int pass = 1; pass <= passes; ++pass) {
            for (int y = 0; y < result.height; ++y) {
                std::uint8_t* row = result.image->pixels() + kBytesPerPixel * result.width * y;
                png_read_row(png, row, nullptr);
                if (pass == passes)
                    premultiply(row, result.width);
            }
        }
    }

    static void supplyBytes(png_struct* png, png_byte* bytes, std::size_t count) {
        auto& unread = *static_cast<std::span<const std::byte>*>(png_get_io_ptr(png));
        if (count > unread.size())
            png_error(png, "file too short");
        std::memcpy(bytes, unread.data(), count);
        unread = unread.subspan(count);
    }

    // libpng's own handlers would write to the host's standard error.
    static void jumpOut(png_struct* png, const char* /*message*/) { png_longjmp(png, 1); }
    static void ignore(png_struct* /*png*/, const char* /*message*/) {}

    std::span<const std::byte> unread;
    png_struct* png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOut, ignore);
    png_info* info = png_create_info_struct(png);
};

} // namespace

DecodedImage decodePng(std::span<const std::byte> file) {
    DecodedImage result;
    if (!PngReader(file).read(result))
        return {};
    return result;
}

} // namespace VSTGUI
