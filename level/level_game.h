#pragma once
// What the level canvas asks of its current mini-game. The mini-game base implements it, so that
// the shell knows no game and a game is found on the panel the canvas keeps as CurrGame.
namespace vetrik {

class LevelGame {
 public:
  // The game's own input block: the canvas lifts it when the player closes the first rules panel.
  virtual void DoNot(bool value) = 0;
  // A game typed on the keyboard reads the letter keys itself: the level's M and I are off then.
  virtual bool takes_letter_keys() const = 0;

 protected:
  ~LevelGame() = default;
};

}  // namespace vetrik
