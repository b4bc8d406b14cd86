// Test support: planes drawn and read as pictures, one letter per pixel, so that pixel-exact
// expectations read like the image they describe.
//
// Letters: '.' black, 'w' white, 'r' red, 'g' green, 'b' blue, 'y' yellow, 'm' magenta, 'c' cyan,
// 'k' grey (0x808080). A picture read back shows '?' for any other colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CFastPlane;

using Picture = std::vector<std::string>;

uint32_t ColorOfLetter(char letter);
char LetterOfColor(uint32_t rgb);

// Makes `plane` an image of the picture's size and pixels whose transparent colour is that of
// its top-left pixel, as loading an image file does.
void DrawPicture(CFastPlane& plane, const Picture& rows);

// The plane's pixels as a picture (empty without image).
Picture PictureOf(const CFastPlane& plane);

// A picture of `width` x `height` pixels all of one letter.
Picture FilledPicture(int width, int height, char letter);
