// VectorPage: a recorded drawing (recording_surface.h) laid on a page of the
// drawing area's true size, with the whole-page operations that stay vector
// operations: turning about a point, mirroring and the negative.
//
// The page is the recording's grid: widthPx × heightPx pixels spread over
// widthMm × heightMm. The paper is not painted (a file's page is the paper),
// except in the negative, where the whole page takes the paper's
// complementary colour and every shape its own complement, as the raster's
// negative turns every byte b into 255 - b.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/recording_surface.h"

namespace velund {

struct VectorPage {
    const std::vector<RecordedShape>* shapes = nullptr;
    Color paper = kWhite;
    int widthPx = 0, heightPx = 0;
    double widthMm = 0, heightMm = 0;
    Affine turn;  // applied to every shape, in pixels
    bool negative = false;

    VectorPage(const RecordingSurface& recording, double widthMm, double heightMm);

    // Turns the drawing by `degrees` clockwise on the screen about (cx, cy).
    void rotate(double degrees, double cx, double cy);
    // Mirrors the drawing about the vertical line x = cx.
    void mirror(double cx);
    void invert() { negative = !negative; }

    // A shape's colour as the page shows it.
    Color shown(Color c) const { return negative ? (~c & 0xFFFFFF) : (c & 0xFFFFFF); }
};

// Appends a number with at most `decimals` decimals, trailing zeros dropped
// ("12", "0.5", "-3.25").
void appendNumber(std::string& out, double value, int decimals = 3);

}  // namespace velund
