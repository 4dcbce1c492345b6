#include "host/plugins/icon_resource.h"

#include <cairo.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "host/plugins/byte_reader.h"

namespace refhost {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t kHeaderLength = 13;

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// PNG numbers are big-endian, unlike the rest of the resources.
uint32_t bigEndian(ByteReader& in) {
  auto b = in.bytes(4);
  return static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 |
         static_cast<uint32_t>(b[2]) << 8 | static_cast<uint32_t>(b[3]);
}

// Checks the signature and the size in the header, so that a hostile size never reaches the
// decoder's allocation.
void checkHeader(std::span<const std::byte> data) {
  ByteReader in(data, "icon");
  if (in.remaining() < kSignature.size() ||
      std::memcmp(in.bytes(kSignature.size()).data(), kSignature.data(), kSignature.size()) != 0) {
    in.fail("not a PNG image");
  }
  uint32_t length = bigEndian(in);
  auto type = in.bytes(4);
  if (length != kHeaderLength || std::memcmp(type.data(), "IHDR", 4) != 0) {
    in.fail("the PNG image does not start with its header");
  }
  uint32_t width = bigEndian(in);
  uint32_t height = bigEndian(in);
  if (width == 0 || height == 0 || width > static_cast<uint32_t>(kMaxIconSide) ||
      height > static_cast<uint32_t>(kMaxIconSide)) {
    in.fail("bad size " + std::to_string(width) + " x " + std::to_string(height));
  }
}

struct Source {
  std::span<const std::byte> data;
  size_t position = 0;
};

cairo_status_t readFrom(void* closure, unsigned char* out, unsigned int length) {
  auto* source = static_cast<Source*>(closure);
  if (length > source->data.size() - source->position) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, source->data.data() + source->position, length);
  source->position += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

IconImage parseIconResource(std::span<const std::byte> data) {
  checkHeader(data);
  Source source{data};
  Surface surface(cairo_image_surface_create_from_png_stream(readFrom, &source));
  cairo_status_t status = cairo_surface_status(surface.get());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw ResourceError(std::string("icon: the PNG image cannot be read: ") +
                        cairo_status_to_string(status));
  }
  cairo_surface_flush(surface.get());

  IconImage icon;
  icon.width = cairo_image_surface_get_width(surface.get());
  icon.height = cairo_image_surface_get_height(surface.get());
  // Opaque pictures come as RGB24, whose top byte is undefined: it becomes full alpha.
  const bool opaque = cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_RGB24;
  const unsigned char* rows = cairo_image_surface_get_data(surface.get());
  const size_t stride = static_cast<size_t>(cairo_image_surface_get_stride(surface.get()));
  icon.pixels.resize(static_cast<size_t>(icon.width) * static_cast<size_t>(icon.height));
  for (int32_t y = 0; y < icon.height; ++y) {
    uint32_t* target = icon.pixels.data() + static_cast<size_t>(y) * icon.width;
    std::memcpy(target, rows + y * stride, static_cast<size_t>(icon.width) * 4);
    if (opaque) {
      for (int32_t x = 0; x < icon.width; ++x) target[x] |= 0xff000000u;
    }
  }
  return icon;
}

IconImage loadIconResource(const ResourceFile& file, int32_t id) {
  return file.parse(kIconResource, id, parseIconResource);
}

std::optional<int32_t> findIconByName(const ResourceFile& resources, std::string_view name) {
  for (const ResourceEntry& entry : resources.entries()) {
    if (entry.type != kIconNameResource) continue;
    std::span<const std::byte> data = resources.require(entry.type, entry.id);
    std::string_view entryName(reinterpret_cast<const char*>(data.data()), data.size());
    if (entryName == name && resources.find(kIconResource, entry.id)) return entry.id;
  }
  return std::nullopt;
}

}  // namespace refhost
