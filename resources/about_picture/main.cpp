// about_picture output.bmp: draws the About box picture (deterministic, no fonts) into a .bmp.
#include <iostream>

#include "resources/about_picture/bmp_writer.h"
#include "resources/about_picture/picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: about_picture output.bmp\n";
    return 2;
  }
  if (!writeBmp(drawAboutPicture(), argv[1])) {
    std::cerr << "about_picture: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
