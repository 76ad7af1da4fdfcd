#pragma once

// Forward declarations of the engine's classes, for headers that name a class without needing its
// definition. A forward declaration of an engine class goes here, not in the header that uses it.

namespace Quorvane::Kestravon::Host {
class Camera;
class Engine;
class FrameLoop;
} // namespace Quorvane::Kestravon::Host

namespace Quorvane::Kestravon::Host::Controls {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
class ToggleGroup;
} // namespace Quorvane::Kestravon::Host::Controls

namespace Quorvane::Kestravon::Host::Input {
class PointerRouter;
} // namespace Quorvane::Kestravon::Host::Input

namespace Quorvane::Kestravon::Host::Layouts {
class LayoutLibrary;
} // namespace Quorvane::Kestravon::Host::Layouts

namespace Quorvane::Kestravon::Host::Replay {
class Recorder;
} // namespace Quorvane::Kestravon::Host::Replay

namespace Quorvane::Kestravon::Host::Scene {
class Component;
class Node;
class ReferenceMap;
} // namespace Quorvane::Kestravon::Host::Scene

namespace Quorvane::Kestravon::Host::Services {
class Resources;
class Settings;
} // namespace Quorvane::Kestravon::Host::Services

namespace Quorvane::Kestravon::Host::Tweens {
class TweenRunner;
struct TweenState;
} // namespace Quorvane::Kestravon::Host::Tweens
