#pragma once
// One headless renderer shared by a test suite, with a fixed seed so that the sky and grass
// are the same on every run, plus small helpers to read a picture the way a person would.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/framing.h"
#include "gl/picture_renderer.h"
#include "model/record.h"
#include "scene/camera.h"
#include "scene/scene_assembly.h"

namespace tindrel::gl::testing {

class RenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 480;
  static constexpr int kHeight = 320;

  static void SetUpTestSuite() {
    std::mt19937 rng(1234);
    renderer_ = PictureRenderer::create(makePictureEnvironment(rng), setUpError_);
  }
  static void TearDownTestSuite() { renderer_.reset(); }

  void SetUp() override {
    ASSERT_NE(renderer_, nullptr) << "no headless OpenGL 3.3 context: " << setUpError_;
  }

  static scene::Camera cameraAt(scene::Vec3 position, scene::Vec3 target) {
    scene::Camera camera;
    camera.position = position;
    camera.target = target;
    scene::resizeCamera(camera, kWidth, kHeight);
    return camera;
  }

  static QImage draw(const std::vector<scene::SceneObject>& objects, const scene::Camera& camera) {
    renderer_->uploadModel(objects);
    return renderer_->draw(objects, camera, kWidth, kHeight);
  }

  // The model of a design as the envelope or framing view builds it.
  static std::vector<scene::SceneObject> modelOf(const model::ShedConfig& record,
                                                 const std::string& view = "envelope",
                                                 const std::vector<std::string>& hidden = {}) {
    scene::SceneState state;
    state.view = scene::viewModeNamed(view);
    for (const auto& layer : hidden) scene::toggleLayer(state, layer, false);
    return scene::buildMeshes(engine::buildFraming(record), record, state);
  }

  static QColor pixelAt(const QImage& image, const scene::ScreenPoint& point) {
    return image.pixelColor(static_cast<int>(point.x), static_cast<int>(point.y));
  }

  static inline std::unique_ptr<PictureRenderer> renderer_;
  static inline std::string setUpError_;
};

inline int colorDistance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

inline bool isGreenish(const QColor& c) {
  return c.green() > c.red() && c.green() > c.blue();
}

}  // namespace tindrel::gl::testing
