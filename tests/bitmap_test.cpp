/*
 * Encodes tiny PNG images with libpng, decodes them with decodePng and compares the pixels byte by
 * byte. The later tests go through the kit's fake machine: they put bitmaps into views and check
 * what reaches the window when an image is absent, cut short or smaller than the view that draws
 * it. The last test pins the pixel size of each strip, on which the image numbers in the other
 * tests rest.
 */
#include "tests/support/fixtures.h"

#include <png.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Format {
    int colorType;
    int depth;
    Bytes row;      ///< two pixels
    Bytes expected; ///< the same two, decoded
    int interlace = PNG_INTERLACE_NONE;
};

/// An image of 2 by 2 pixels whose rows are alike.
std::string encode(Format format) {
    std::string file;
    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png_create_info_struct(png);
    // libpng hands back the pointer given to png_set_write_fn, here the address of the string, so
    // each block it writes is appended to the file in memory.
    const auto append = [](png_struct* writer, png_byte* bytes, std::size_t count) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(bytes, bytes + count);
    };
    png_set_write_fn(png, &file, append, nullptr);
    png_set_IHDR(png, info, 2, 2, format.depth, format.colorType, format.interlace, 0, 0);
    if (format.colorType == PNG_COLOR_TYPE_PALETTE) {
        // Entry 0 is fully transparent and entry 1 opaque, so its grey 9 must vanish when
        // multiplied by alpha 0.
        const png_color palette[] = {{9, 9, 9}, {1, 2, 3}};
        const png_byte alpha[] = {0, 255};
        png_set_PLTE(png, info, palette, 2);
        png_set_tRNS(png, info, alpha, 2, nullptr);
    }
    // Both rows share one buffer. libpng keeps only the pointers, so the buffer must live until
    // png_write_png returns.
    png_byte* rows[] = {format.row.data(), format.row.data()};
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

} // namespace

using Bitmaps = KitTest;

TEST_F(Bitmaps, EveryFormatDecodesToPremultipliedPixels) {
    const Bytes rgba{255, 100, 0, 128, 1, 2, 3, 255};
    // The decoder's order is blue, green, red, alpha, with colours scaled by alpha: red 255 * 128
    // / 255 = 128 and green 100 * 128 / 255 = 50.
    const Bytes premultiplied{0, 50, 128, 128, 3, 2, 1, 255};
    // In the one-bit grey row, 0x40 is 01 in its top two bits: a black pixel, then a white one. In
    // the 16-bit row the high byte comes first, so 7, 0 becomes 7.
    for (const Format& format : {
             Format{PNG_COLOR_TYPE_RGBA, 8, rgba, premultiplied},
             Format{PNG_COLOR_TYPE_RGBA, 8, rgba, premultiplied, PNG_INTERLACE_ADAM7},
             Format{PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, {3, 2, 1, 255, 6, 5, 4, 255}},
             Format{PNG_COLOR_TYPE_GRAY, 1, {0x40}, {0, 0, 0, 255, 255, 255, 255, 255}},
             Format{PNG_COLOR_TYPE_GRAY, 16, {7, 0, 9, 0}, {7, 7, 7, 255, 9, 9, 9, 255}},
             Format{PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, {0, 0, 0, 0, 3, 2, 1, 255}},
         }) {
        const std::string file = encode(format);
        const DecodedImage decoded = decodePng(std::as_bytes(std::span(file)));
        ASSERT_TRUE(decoded.image);
        const std::uint8_t* pixels = decoded.image->pixels();
        EXPECT_EQ(Bytes(pixels, pixels + 8), format.expected) << format.colorType;
        // The second row starts at byte 8, directly after two pixels of four bytes, so rows carry
        // no padding.
        EXPECT_EQ(Bytes(pixels + 8, pixels + 16), format.expected) << format.colorType;
    }
}

TEST_F(Bitmaps, MissingOrDamagedImageDrawsNothing) {
    const auto bytes = platform::findImageResource("onoff.png");
    const std::string good(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Twenty bytes hold the 8-byte signature, the chunk's length and type, and the width, so the
    // file ends inside its header.
    machine().resources = {{"HEADER.PNG", good.substr(0, 20)},
                           {"CUT.PNG", good.substr(0, good.size() / 2)},
                           {"SPOILT.PNG", patched(good, good.size() / 2, "spoilt")},
                           {"TEXT.PNG", "not an image at all"}};
    for (const char* name : {"missing.png", "header.png", "cut.png", "spoilt.png", "text.png"}) {
        const auto view = add<CView>(CRect{0, 0, 20, 20}, makeRef<CBitmap>(name));
        EXPECT_EQ(view->getBackground()->getHeight(), 0) << name;
    }
    EXPECT_EQ(machine().liveImages, 0);
    // The fixture answers -1 when no image was drawn in the area.
    EXPECT_EQ(imageAt({0, 0, 20, 20}), -1);
}

TEST_F(Bitmaps, DrawingStaysInsideTheImage) {
    add<CKickButton>(CRect{10, 10, 60, 60}, this, 0, 20, makeRef<CBitmap>("OnOff.png"),
                     CPoint{-5, 30});
    const Drawn drawn = window().paintAll().back();
    // The image is 20 by 40. An offset of -5 moves its left edge from 10 to 15, and its width ends
    // it at 35. From row 30 only 10 rows remain, so the bottom is 20, not the button's 60.
    EXPECT_EQ(drawn.area, (CRect{15, 10, 35, 20}));
    EXPECT_EQ(drawn.source, (CPoint{0, 30}));
}

TEST_F(Bitmaps, StripsHaveTheSizesThatTheLayoutNeeds) {
    // Strip heights are whole multiples of one image: 11312 = 101 * 112, 5252 = 101 * 52 and 14560
    // = 91 * 160. The switch, lamp, arrow and close button strips hold two images each.
    for (const auto& [name, width, height] : {std::tuple{"background.png", 170, 550},
                                              {"onoff.png", 20, 40},
                                              {"onofflamp.png", 160, 320},
                                              {"max.png", 112, 11312},
                                              {"tex.png", 52, 5252},
                                              {"kne.png", 52, 5252},
                                              {"rel.png", 52, 5252},
                                              {"cel.png", 52, 5252},
                                              {"meter.png", 160, 14560},
                                              {"fileon.png", 20, 20},
                                              {"fileoff.png", 20, 20},
                                              {"arrowdec.png", 10, 32},
                                              {"arrowinc.png", 10, 32},
                                              {"about.png", 170, 440},
                                              {"aboutclose.png", 20, 40}}) {
        const auto bitmap = makeRef<CBitmap>(name);
        EXPECT_EQ(std::pair(bitmap->getWidth(), bitmap->getHeight()), std::pair(width, height))
            << name;
    }
}
