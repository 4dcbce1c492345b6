#include "host/render/host_pictures.h"

#include "host/render/image_surface.h"

namespace refhost {
namespace {

constexpr int kSide = kHostPictureSide;

struct Ink {
  double outline;  // grey level of the lines
  double paper;    // grey level of the page
};

// A page with its top right corner folded down, and a plus at its lower left: what the
// application shows on buttons that make a new item.
Image drawNewItem(const Ink& ink) {
  render::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
  render::checkStatus(cairo_surface_status(surface.get()), "make a picture");
  render::Context context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  cairo_set_line_width(cr, 1);

  // The page, with the folded corner cut away.
  cairo_move_to(cr, 3.5, 1.5);
  cairo_line_to(cr, 9.5, 1.5);
  cairo_line_to(cr, 13.5, 5.5);
  cairo_line_to(cr, 13.5, 14.5);
  cairo_line_to(cr, 3.5, 14.5);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, ink.paper, ink.paper, ink.paper);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, ink.outline, ink.outline, ink.outline);
  cairo_stroke(cr);
  // The fold.
  cairo_move_to(cr, 9.5, 1.5);
  cairo_line_to(cr, 9.5, 5.5);
  cairo_line_to(cr, 13.5, 5.5);
  cairo_stroke(cr);
  // The plus.
  cairo_rectangle(cr, 1, 10, 7, 3);
  cairo_rectangle(cr, 3, 8, 3, 7);
  cairo_set_source_rgb(cr, ink.paper, ink.paper, ink.paper);
  cairo_fill(cr);
  cairo_rectangle(cr, 2, 11, 5, 1);
  cairo_rectangle(cr, 4, 9, 1, 5);
  cairo_set_source_rgb(cr, ink.outline, ink.outline, ink.outline);
  cairo_fill(cr);
  render::checkStatus(cairo_status(cr), "draw a picture");
  return render::imageOf(surface.get());
}

}  // namespace

ImagePtr hostPicture(int32_t id) {
  // Drawn once each: the pictures never change during a run.
  static const ImagePtr newItem = std::make_shared<const Image>(drawNewItem({0.0, 1.0}));
  static const ImagePtr newItemDisabled = std::make_shared<const Image>(drawNewItem({0.6, 0.92}));
  switch (id) {
    case kNewItemPicture:
      return newItem;
    case kNewItemPictureDisabled:
      return newItemDisabled;
    default:
      return nullptr;
  }
}

}  // namespace refhost
