#pragma once

namespace engine {

/// A component that binds services for the world's container. When a tree of objects is
/// finished (a scene load, a template copy), its installers run first, then every component of
/// the tree is injected, then the creation steps run: so a scene's own composition root can
/// serve the scene's components.
class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings() = 0;
};

}  // namespace engine
