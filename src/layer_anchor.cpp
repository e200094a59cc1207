// Every layer library links this file so that a layer with no sources yet still builds.
namespace tindrel {
[[maybe_unused]] static constexpr int layerAnchor = 0;
}
