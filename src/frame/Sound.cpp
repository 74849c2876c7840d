/*
 * Plays a sound if the player has sound on, and turns a failure into silence, an error box or the
 * end of the program, as the caller's guard asks. The Boolean result tells the caller whether to
 * go on, not whether anything was heard.
 */
#include "frame/Sound.h"

#include "frame/GameState.h"
#include "ui/App.h"

bool PlayGameSound(const std::string& file, bool wait, SoundGuard guard) {
    // Every value but 1 counts as off and returns true, so a silent game runs the same steps as
    // one with sound.
    if (GameState.SoundOn != 1) return true;
    // The two parts are joined with no separator, so one of them has to supply it.
    ui::SoundResult result = ui::app().playSound(GameState.GameDir + file, wait);
    if (result == ui::SoundResult::Played) return true;
    switch (guard) {
        case SoundGuard::None:
            return true;
        case SoundGuard::ErrorBox:
            SoundErrorBox(result);
            return false;
        case SoundGuard::FatalBox:
            SoundFatalBox();
    }
    // Reached only by a value outside the enum, because SoundFatalBox does not return.
    return true;
}

SoundErrorMessage soundErrorMessage(ui::SoundResult result) {
    if (result == ui::SoundResult::NotFound) {
        return {"Error: Sound File Not Found",
                "At this point in the game sound is supposed to play.  The program cannot find the sound file, "
                "though.  This means that you have either typed in the wrong directory where the game is located "
                "or the sound file is not on the computer.  Go to 'File' then 'Sound Options' to fix this "
                "problem."};
    }
    // Every result other than NotFound gets this general text.
    return {"Sound Error",
            "At this point in the game sound is supposed play, but there is an error.  The most possible error, "
            "that the sound file doesn't exist, has been ruled out.  Perhaps your speakers are not connected "
            "properly or there is some other problem.  To turn off the sound, go to 'File' then 'Sound "
            "Options.'"};
}

void SoundErrorBox(ui::SoundResult result) {
    SoundErrorMessage m = soundErrorMessage(result);
    ui::app().box(m.title, m.text, ui::BoxIcon::Information);
}

void SoundFatalBox() {
    ui::app().box("Error",
                  "There was an error that involved sound.  If you want to turn the sound off, go to 'File' then "
                  "'Sound Options' in the Control window.  Because of this error the game will now exit.",
                  ui::BoxIcon::Critical);
    ui::app().endProgram();
}
