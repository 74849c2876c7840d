// Prints the mouse pointer that the X server shows now as one line: its
// size, its hot spot and a checksum of its pixels, so that the desktop test
// can tell two pointers apart.
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    // The server answers XFIXES requests only once a client has said its version.
    xcb_xfixes_query_version_reply_t* version =
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr);
    if (!version) {
        std::fprintf(stderr, "the X server has no XFIXES extension\n");
        xcb_disconnect(c);
        return 1;
    }
    std::free(version);
    xcb_xfixes_get_cursor_image_reply_t* image =
        xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr);
    if (!image) {
        std::fprintf(stderr, "the X server did not give the pointer's image\n");
        xcb_disconnect(c);
        return 1;
    }
    const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(image);
    const int count = xcb_xfixes_get_cursor_image_cursor_image_length(image);
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (int i = 0; i < count; ++i) {
        for (int b = 0; b < 4; ++b) {
            hash ^= (pixels[i] >> (8 * b)) & 0xff;
            hash *= 1099511628211ull;
        }
    }
    std::printf("%ux%u hot %u,%u pixels %016llx\n", image->width, image->height, image->xhot, image->yhot,
                static_cast<unsigned long long>(hash));
    std::free(image);
    xcb_disconnect(c);
    return 0;
}
