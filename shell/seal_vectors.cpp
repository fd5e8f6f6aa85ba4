/*
 * Records the seal by running a fresh SealRenderer's full-resolution preview into an n × n
 * recording, n taken from UpDown22.
 */
#include "shell/seal_vectors.h"

#include "shell/seal_renderer.h"

namespace velund {

RecordingSurface recordSeal(MainWindow& window) {
    const int n = window.rasterPage.UpDown22.position();
    RecordingSurface recording(n, n);
    SealRenderer seal(window.design, window.texts);
    seal.renderer().preview(recording, true);
    return recording;
}

}  // namespace velund
