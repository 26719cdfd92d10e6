/*
 * Reads a PNG file from memory as rows of 8-bit RGBA. pngRows() opens the file, which reads its
 * header and sets up the conversions, and returns readRow() bound to it; libpng takes its bytes
 * through supply(). Plain files are decoded a row per call, interlaced ones whole in open().
 */
#include <cstring>
#include <memory>

#include <png.h>

#include "engine/render/ImageRows.h"

namespace engine {
namespace {

// The library reports damage by a long jump, so no function that it may leave has a local with a destructor.
class PngFile {
public:
    explicit PngFile(std::string_view bytes) : _unread(bytes) {}
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    ~PngFile() { png_destroy_read_struct(&_png, &_info, nullptr); }

    bool open(PixelSize size) {
        // Also null if _png could not be created, since _info is made from it and so must be
        // declared after it.
        if (!_info) {
            return false;
        }
        if (setjmp(png_jmpbuf(_png))) {
            return false;
        }
        png_set_read_fn(_png, this, supply);
        png_read_info(_png, _info);
        // These four calls bring other formats to four bytes a pixel: 16-bit grey goes from two
        // bytes to one, then three, then four.
        png_set_expand(_png);
        png_set_strip_16(_png);
        png_set_gray_to_rgb(_png);
        png_set_add_alpha(_png, UINT8_MAX, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(_png);
        png_read_update_info(_png, _info);
        if (png_get_rowbytes(_png, _info) != size.width * sizeof(Image::Pixel)) {
            return false;
        }
        if (passes > 1) {
            _interlaced = Image(size);
            // Each pass goes over all rows and adds to what earlier ones left there: with 100
            // rows, read 230 goes to row 30 again.
            for (int row = 0; row < passes * size.height; ++row) {
                png_read_row(_png, reinterpret_cast<png_bytep>(&_interlaced.at(0, row % size.height)),
                             nullptr);
            }
        }
        return true;
    }

    bool readRow(std::span<Image::Pixel> row) {
        if (_interlaced.width() > 0) {
            std::memcpy(row.data(), &_interlaced.at(0, _rowsGiven++), row.size_bytes());
            return true;
        }
        // Set anew on each call, because the jump point that open() set is gone once open() has
        // returned.
        if (setjmp(png_jmpbuf(_png))) {
            return false;
        }
        png_read_row(_png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        return true;
    }

private:
    static void giveUp(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void ignore(png_structp, png_const_charp) {}

    static void supply(png_structp png, png_bytep into, std::size_t count) {
        std::string_view& unread = static_cast<PngFile*>(png_get_io_ptr(png))->_unread;
        if (count > unread.size()) {
            // Does not return: it jumps out through giveUp().
            png_error(png, "cut short");
        }
        std::memcpy(into, unread.data(), count);
        unread.remove_prefix(count);
    }

    std::string_view _unread;
    // An interlaced file is read at once, since its rows are whole only at its end.
    Image _interlaced;
    int _rowsGiven = 0;
    png_structp _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignore);
    png_infop _info = png_create_info_struct(_png);
};

}  // namespace

RowReader pngRows(std::string_view bytes, PixelSize size) {
    const auto file = std::make_shared<PngFile>(bytes);
    // The reader owns the file, and copies of the reader share one position in it.
    return file->open(size) ? std::bind_front(&PngFile::readRow, file) : RowReader();
}

}  // namespace engine
