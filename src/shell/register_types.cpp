/*
 * Ties each content type of the shell to the string it goes by, in one function that fills the
 * registry it is handed. The calls form a flat list with no conditions, so a new type needs its
 * header included above and one line below. Most names are the bare class name; a few carry their
 * namespace as well, because the plain name is already taken.
 */
#include "shell/register_types.h"

#include "shell/camera/lock_camera.h"
#include "shell/display/ui_utils.h"
#include "shell/effects/render_bsc.h"
#include "shell/effects/render_depth.h"
#include "shell/effects/test_render_image.h"
#include "shell/feedback/confetti_manager.h"
#include "shell/feedback/flash_material_feedback.h"
#include "shell/floating/floating_image_text_installer.h"
#include "shell/floating/floating_image_text_spawner.h"
#include "shell/game/fb_analytics.h"
#include "shell/game/game_manager.h"
#include "shell/game/vexmoor_extra_init.h"
#include "shell/installers/game_installer.h"
#include "shell/installers/ui_installer.h"
#include "shell/level/level_manager.h"
#include "shell/level/level_saver.h"
#include "shell/loading/custom_scene_loader.h"
#include "shell/loading/level_loader.h"
#include "shell/loading/load_transition_ui_base.h"
#include "shell/loading/load_ui.h"
#include "shell/loading/load_with_comments.h"
#include "shell/loading/scene_loader.h"
#include "shell/loading/vexmoor_main_scene.h"
#include "shell/loading/video_image.h"
#include "shell/messages/countdown_ui.h"
#include "shell/messages/game_gesture_ui.h"
#include "shell/messages/game_message_ui.h"
#include "shell/messages/game_popup_ui.h"
#include "shell/messages/global_ui.h"
#include "shell/placement/curve_on_start.h"
#include "shell/placement/curved_world_installer.h"
#include "shell/placement/look_at_camera.h"
#include "shell/placement/transform_static_position_curve.h"
#include "shell/ragdoll/player_ragdoll.h"
#include "shell/ragdoll/ragdoll_setter.h"
#include "shell/samples/sample_tutorial_step.h"
#include "shell/samples/shell_sample.h"
#include "shell/samples/shell_sample_installer.h"
#include "shell/score/final_score_ui.h"
#include "shell/score/star.h"
#include "shell/score/star_manager.h"
#include "shell/screens/currency_ui.h"
#include "shell/screens/game_ui.h"
#include "shell/screens/lose_ui.h"
#include "shell/screens/pre_game_extended_ui.h"
#include "shell/screens/pre_game_ui.h"
#include "shell/screens/restart_button.h"
#include "shell/screens/win_ui.h"
#include "shell/settings/game_config.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"
#include "shell/sounds/module/sound_manager.h"
#include "shell/sounds/module/sound_player_installer.h"
#include "shell/sounds/sound_manager.h"
#include "shell/sounds/sound_player_installer.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/tutorial/tutorial_ui.h"
#include "shell/visuals/toon_shader_mbp_setter.h"
#include "shell/visuals/toon_shader_outline_mbp_setter.h"

namespace Ostwick {

// Keeps nothing of the registry, so each Application can have its own filled by a separate call.
// The template argument picks the class and the string is independent of it: the compiler checks
// the first but not the second, so renaming a class leaves its registered name unchanged until the
// string is edited too.
void RegisterTypes(Engine::TypeRegistry& types) {
  // The name leaves out the namespace: ArcadeIdle::Global::LevelManager is registered as plain
  // LevelManager. Another class of that name from a different namespace would need a longer
  // string, as the sound variant further down has.
  types.Register<ArcadeIdle::Global::LevelManager>("LevelManager");
  types.Register<ArcadeIdle::Global::LevelSaver>("LevelSaver");
  types.Register<GameManager>("GameManager");
  types.Register<GameSettings>("GameSettings");
  types.Register<GeneralSettings>("GeneralSettings");
  types.Register<GameConfig>("GameConfig");
  types.Register<VexmoorExtraInit>("VexmoorExtraInit");
  types.Register<FBAnalytics>("FBAnalytics");
  types.Register<CustomSceneLoader>("CustomSceneLoader");
  types.Register<LevelLoader>("LevelLoader");
  types.Register<VexmoorMainScene>("VexmoorMainScene");
  types.Register<VideoImage>("VideoImage");
  // This installer and the next come from different namespaces, which their registered names do
  // not show.
  types.Register<ArcadeIdle::General::GameInstaller>("GameInstaller");
  types.Register<UIInstaller>("UIInstaller");
  types.Register<UIUtils>("UIUtils");
  // The namespace in the template argument is what separates this pair from the Sounds::Module
  // pair below; swapping the two would put the plain names on the variant's classes.
  types.Register<Sounds::SoundPlayer>("SoundPlayer");
  types.Register<Sounds::SoundManager>("SoundManager");
  // Unlike the player and manager above, this installer is named without Sounds, while its variant
  // is in Sounds::Module.
  types.Register<SoundPlayerInstaller>("SoundPlayerInstaller");
  // The variant shares its plain names with the main sound module, so it goes by its full names.
  types.Register<Sounds::Module::SoundPlayer>("Ostwick.Sounds.Module.SoundPlayer");
  types.Register<Sounds::Module::SoundManager>("Ostwick.Sounds.Module.SoundManager");
  types.Register<Sounds::Module::SoundPlayerInstaller>("Ostwick.Sounds.Module.SoundPlayerInstaller");
  // No header is included under the name of this type or the next; both are declared through the
  // other includes, so dropping one of those can break these lines.
  types.Register<UI::Floating::FloatingItem>("FloatingItem");
  types.Register<UI::Floating::FloatingImageText>("FloatingImageText");
  types.Register<UI::Floating::FloatingImageTextSpawner>("FloatingImageTextSpawner");
  types.Register<UI::Floating::FloatingImageTextInstaller>("FloatingImageTextInstaller");
  types.Register<PlayerRagdoll>("PlayerRagdoll");
  types.Register<RagdollSetter>("RagdollSetter");
  types.Register<PreGameUI>("PreGameUI");
  types.Register<PreGameExtendedUI>("PreGameExtendedUI");
  types.Register<GameUI>("GameUI");
  types.Register<CurrencyUI>("CurrencyUI");
  types.Register<WinUI>("WinUI");
  types.Register<LoseUI>("LoseUI");
  types.Register<RestartButton>("RestartButton");
  types.Register<FinalScoreUI>("FinalScoreUI");
  types.Register<Star>("Star");
  types.Register<StarManager>("StarManager");
  types.Register<Project::Scripts::Managers::ConfettiManager>("ConfettiManager");
  types.Register<Feedbacks::FlashMaterialFeedback>("FlashMaterialFeedback");
  // The three lock types share one header but are separate classes, so each needs its own line.
  types.Register<LockCameraX>("LockCameraX");
  types.Register<LockCameraY>("LockCameraY");
  types.Register<LockCameraZ>("LockCameraZ");
  // The underscore belongs to the class name and is repeated in the string.
  types.Register<ToonShader_MbpSetter>("ToonShader_MbpSetter");
  types.Register<ToonShaderOutline_MbpSetter>("ToonShaderOutline_MbpSetter");
  types.Register<GameMessageUI>("GameMessageUI");
  types.Register<CountdownUI>("CountdownUI");
  types.Register<GamePopupUI>("GamePopupUI");
  types.Register<GameGestureUI>("GameGestureUI");
  types.Register<GlobalUI>("GlobalUI");
  types.Register<Tutorial::TutorialController>("TutorialController");
  types.Register<TutorialUI>("TutorialUI");
  types.Register<LoadingTransition::LoadTransitionUIBase>("LoadTransitionUIBase");
  types.Register<LoadingTransition::LoadWithComments>("LoadWithComments");
  // The framework's boot loader has the plain name.
  types.Register<LoadingTransition::SceneLoader>("Ostwick.LoadingTransition.SceneLoader");
  types.Register<Valtrum::LoadUI>("LoadUI");
  types.Register<Samples::ShellSample>("ShellSample");
  types.Register<Samples::ShellSampleInstaller>("ShellSampleInstaller");
  // Only the concrete step gets a name here; its base class, Tutorial::TutorialStepBase, has no
  // line.
  types.Register<Samples::SampleTutorialStep>("SampleTutorialStep");
  // The leading colons select the class in the global namespace, so a class of the same name
  // inside Ostwick could not be picked up instead.
  types.Register<::RenderBSC>("RenderBSC");
  types.Register<::RenderDepth>("RenderDepth");
  types.Register<::TestRenderImage>("TestRenderImage");
  // The placement types live in the global Project namespace. They are found without leading
  // colons only as long as Ostwick has no nested namespace called Project, which would hide the
  // global one.
  types.Register<Project::Scripts::Project::Generic::LookAtCamera>("LookAtCamera");
  types.Register<Project::Scripts::Project::Generic::TransformStaticPositionCurve>("TransformStaticPositionCurve");
  types.Register<Project::Scripts::Project::Generic::CurveOnStart>("CurveOnStart");
  types.Register<Project::Scripts::Project::Generic::CurvedWorldInstaller>("CurvedWorldInstaller");
}

}  // namespace Ostwick
