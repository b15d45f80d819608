/*
 * Works out view and projection from the object's transform and the public fields at each call, so
 * a changed field takes effect at once. World points go through both matrices to the viewport and
 * then to the screen; the way back uses no matrix but scales by the distance in front of the
 * camera, and rays are built from two such points. A camera is on the renderer's list while
 * enabled, and Main searches that list.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("clear", &Camera::clear)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask);
}

Camera* Camera::Main(Application& app) {
  Renderer* renderer = app.FindService<Renderer>();
  if (renderer == nullptr) return nullptr;
  for (Camera* camera : renderer->Cameras()) {
    if (camera->GetSceneObject().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { App().Service<Renderer>().Add(*this); }
void Camera::OnDisable() { App().Service<Renderer>().Remove(*this); }

Vector2 Camera::ScreenSize() const { return App().GetPointer().ScreenSize(); }

float Camera::Aspect() const {
  const Vector2 size = ScreenSize();
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Matrix4 Camera::WorldToCamera() const {
  const Transform& transform = GetTransform();
  // Built from position and rotation only, so the object's scale does not change the view.
  const Matrix4 cameraToWorld = glm::translate(Matrix4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
  return glm::inverse(cameraToWorld);
}

Matrix4 Camera::Projection() const {
  // Left-handed: +Z in front of the camera maps to depth -1 (near) to 1 (far).
  return glm::perspectiveLH_NO(fieldOfView * Math::Deg2Rad, Aspect(), nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 local = WorldToCamera() * Vector4(world, 1);
  const Vector4 clip = Projection() * local;
  // A point level with the camera has a w of 0; the tiny value avoids dividing by it.
  const float w = clip.w != 0 ? clip.w : 1e-7f;
  // Moves -1 to 1 into 0 to 1. The z is the camera-space distance, not the projected depth,
  // because ViewportToWorldPoint needs it to undo this.
  return Vector3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, local.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 viewport = WorldToViewportPoint(world);
  const Vector2 size = ScreenSize();
  return Vector3(viewport.x * size.x, viewport.y * size.y, viewport.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float halfHeight = std::tan(fieldOfView * Math::Deg2Rad * 0.5f);
  // At 60 degrees halfHeight is about 0.577, so at distance 10 a viewport y of 1 lies 5.77 above
  // the camera's axis and 0.5 lies on it.
  const Vector3 local((viewport.x * 2 - 1) * halfHeight * Aspect() * viewport.z,
                      (viewport.y * 2 - 1) * halfHeight * viewport.z, viewport.z);
  const Transform& transform = GetTransform();
  return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector2 size = ScreenSize();
  return ViewportToWorldPoint(
      Vector3(size.x > 0 ? screen.x / size.x : 0, size.y > 0 ? screen.y / size.y : 0, screen.z));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClip));
  // Both points lie on one line of sight through the camera, so their difference is the ray's
  // direction; this holds even with a nearClip of 0.
  const Vector3 further = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClip + 1));
  return Ray{origin, Math::Normalized(further - origin)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  const Vector2 size = ScreenSize();
  return ViewportPointToRay(Vector3(size.x > 0 ? screen.x / size.x : 0, size.y > 0 ? screen.y / size.y : 0, 0));
}

}  // namespace Engine
