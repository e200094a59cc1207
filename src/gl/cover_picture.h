#pragma once
// The cover's picture of the finished shed, drawn headless by the same renderer as the window.
#include <QImage>
#include <string>

#include "engine/framing_result.h"
#include "model/record.h"

namespace tindrel::gl {

// A null image, with the reason in `error`, when no OpenGL context can be had. A design framed
// far more densely than any shed shows only its outer surfaces, so the picture stays quick.
QImage renderCoverPicture(const engine::FramingResult& framing, const model::ShedConfig& record,
                          std::string& error);

}  // namespace tindrel::gl
