// The values of the command line's options: each parser checks one value
// alone and raises UsageError with a one-line message naming what is wrong.
#pragma once

#include <string>
#include <vector>

#include "cli/option_ranges.h"
#include "cli/options.h"

namespace velund::cli {

std::vector<std::string> split(const std::string& s, char sep);
bool endsWith(const std::string& s, const std::string& suffix);
double positive(double v, const std::string& what);
double nonNegative(double v, const std::string& what);

// circle:R, ellipse:RX,RY, rect:A,B, polygon:N,R, polyline:X1,Y1;X2,Y2;...
ShapeOption parseShape(const std::string& value, const Range& corners);
// RRGGBB (a leading '#' allowed) as 0x00BBGGRR.
unsigned parseInk(const std::string& value);
// One of kDirectionNames ("centre" for "center"), any case.
int parseDirection(const std::string& value);
// BMP[,W%,H%[,DX,DY]]: numbers are taken from the right, so the path itself
// may hold commas.
PictureOption parsePicture(const std::string& value, const Range& percent);
double millimetresPerPoint(const std::string& value, const std::string& what);
// A whole number within the range; the message names `what` and the unit.
int inRange(const std::string& text, const std::string& what, const Range& range,
            const std::string& unit);
// A file name; empty is refused ("empty file name for WHAT").
std::string fileName(const std::string& text, const std::string& what);

}  // namespace velund::cli
