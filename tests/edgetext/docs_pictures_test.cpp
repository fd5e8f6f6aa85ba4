// Writes the edge-text pictures of docs/ (not run by default):
//   test_edgetext --gtest_also_run_disabled_tests --gtest_filter='*DocsPictures*'
#include <filesystem>
#include <string>

#include "edge_fixture.h"
#include "platform/pixels/png_writer.h"

namespace velund {
namespace {

using test_support::EdgeFixture;

// VELUND_TEST_DATA is <repo>/tests/data.
const std::filesystem::path kDocs =
    std::filesystem::path(VELUND_TEST_DATA).parent_path().parent_path() / "docs";

struct DocsPictures : EdgeFixture {
    DocsPictures() { setText("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", "* МОСКВА *"); }
    void write(const std::string& name, int side = 1000) {
        writePngFile(render(side, true), (kDocs / name).string());
    }
};

TEST_F(DocsPictures, DISABLED_Write) {
    write("edge-text-circle.png");
    write("edge-text-circle-2800.png", 2800);
    useEllipse(19, 13);
    write("edge-text-ellipse.png");
    useRectangle(19, 13);
    write("edge-text-rectangle.png");
    design.splitBySides = true;
    write("edge-text-rectangle-by-sides.png");
    design.splitBySides = false;
    usePolygon(6, 19);
    write("edge-text-hexagon.png");
    design.splitBySides = true;
    write("edge-text-hexagon-by-sides.png");
}

}  // namespace
}  // namespace velund
