#pragma once

// Forward declarations of the library's classes, for headers that name a class without needing its
// definition. A forward declaration of a library class goes here, not in the header that uses it.
// Engine classes are in Host/Forward.h.

// Outside the game's namespaces, where the layouts of every scene name it.
class ToggleGroupHelper;

namespace Quorvane::Kestravon::Library::Common {
class AdsHelper;
class MusicPlayer;
class SavingHelper;
class SceneData;
class ServicesHelper;
class SoundPlayer;
class ThreadHelper;
} // namespace Quorvane::Kestravon::Library::Common

namespace Quorvane::Kestravon::Library::Data {
class DataHelper;
class SqliteManager;
} // namespace Quorvane::Kestravon::Library::Data

namespace Quorvane::Kestravon::Library::Dialogs {
class Dialog;
class DialogsContainer;
class ThreeButtonDialog;
} // namespace Quorvane::Kestravon::Library::Dialogs

namespace Quorvane::Kestravon::Library::L10n {
class LocaleHelper;
} // namespace Quorvane::Kestravon::Library::L10n

namespace Quorvane::Kestravon::Library::Platform {
class CloudStore;
class GamesPlatform;
class LocalAnalytics;
class LocalCloudStore;
class LocalRewardedVideo;
class RewardedVideoService;
class StandInScreen;
} // namespace Quorvane::Kestravon::Library::Platform

namespace Quorvane::Kestravon::Library::View {
class CounterText;
class ImageLanguageButton;
class LocalizedText;
class ProgressBar;
class ProgressBarImage;
class TextsLine;
class TextsList;
class ToggleDisableButton;
} // namespace Quorvane::Kestravon::Library::View
