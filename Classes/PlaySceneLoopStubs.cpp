// Least forms of the play loop's own parts until they are built: the frame
// hands itself to an open menu or a menu action and otherwise only counts the
// play time; the level files are not read yet; the meters are not drawn; the
// touch-up hands the pressed id to the next frame.

#include "PlayScene.h"

void PlayScene::update(float dt) {
  if (secMenuKind != -1) {
    secOnTimer(dt, this);
    return;
  }
  if (secItemAction != -1) {
    handleSecItemOver(dt);
    return;
  }
  playTime += dt;
}

void PlayScene::readNowLevelData() {
  for (auto* fields : {&data_backstage, &date_candydata, &data_candynext, &data_candystar,
                       &data_candystone, &data_candynumber, &data_isbottom}) {
    fields->clear();
  }
}
