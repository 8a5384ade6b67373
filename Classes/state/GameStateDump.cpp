/*
 * Builds one JSON object from the live progress arrays in MyGameData, the current text language
 * and the record of failed saves. It reads memory, not the save file, so progress that has not
 * been written yet shows up too.
 */
#include "state/GameStateDump.h"

#include "state/LocalText.h"
#include "state/MyGameData.h"

namespace {

// A template because MyDate_otherData holds floats while the other arrays hold ints; size must not
// exceed the real length of the array.
template <typename T>
Json::Value arrayOf(const T* values, int size) {
  Json::Value array(Json::arrayValue);
  for (int i = 0; i < size; ++i) array.append(values[i]);
  return array;
}

}  // namespace

Json::Value GameStateDump() {
  Json::Value dump(Json::objectValue);
  dump["myOtherData"] = arrayOf(MyGameData::MyDate_otherData, MyGameData::kOtherDataSize);
  dump["myLevelScoreData"] = arrayOf(MyGameData::MyDate_levelScore, MyGameData::kLevelScoreSize);
  dump["myLevelLockData"] = arrayOf(MyGameData::MyDate_levelLock, MyGameData::kLevelCount);
  dump["myLevelLock_threeStarData"] =
      arrayOf(MyGameData::MyDate_levelLock_threeStar, MyGameData::kLevelCount);
  dump["myPoolNumberData"] = arrayOf(MyGameData::MyDate_poolNumber, MyGameData::kToolCount);
  dump["myPoolLockData"] = arrayOf(MyGameData::MyDate_poolLock, MyGameData::kToolCount);
  dump["myGuideData"] = arrayOf(MyGameData::MyDate_guide, MyGameData::kGuideSize);
  dump["textIndex"] = LocalText::text_Index;
  Json::Value saveErrors(Json::objectValue);
  saveErrors["count"] = MyGameData::saveErrorCount();
  saveErrors["last"] = MyGameData::lastSaveError();
  dump["saveErrors"] = saveErrors;
  return dump;
}
