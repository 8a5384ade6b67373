/*
 * Opens libraries at run time through SharedLibrary and the two wrappers built for sound and web,
 * checking both success and the error text left on failure.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/io/CurlLibrary.h"
#include "engine/io/MixerLibrary.h"
#include "engine/io/SharedLibrary.h"

namespace {

TEST(SharedLibrary, OpensTheFirstNameThatLoadsAndFindsItsFunctions) {
  engine::SharedLibrary library({"libno-such-library.so.9", "libc.so.6"});
  ASSERT_TRUE(library.isOpen()) << library.error();
  // decltype takes just the function's type; the address comes from the opened library.
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(library.find("strlen", length));
  EXPECT_EQ(length("candy"), 5u);
  decltype(&std::strlen) missing = nullptr;
  EXPECT_FALSE(library.find("no_such_function_here", missing));
  // A failed lookup leaves the pointer null, and the error names the function.
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(library.error().find("no_such_function_here"), std::string::npos) << library.error();
}

TEST(SharedLibrary, ALibraryThatIsNowhereSaysWhy) {
  engine::SharedLibrary library({"libno-such-library.so.9"});
  EXPECT_FALSE(library.isOpen());
  EXPECT_NE(library.error().find("libno-such-library.so.9"), std::string::npos);
  decltype(&std::strlen) length = nullptr;
  // Looking up a function in a library that did not open returns false.
  EXPECT_FALSE(library.find("strlen", length));
}

TEST(SharedLibrary, TheSoundAndWebLibrariesLoadWithEveryFunction) {
  std::string error;
  EXPECT_NE(engine::MixerLibrary::get(&error), nullptr) << error;
  EXPECT_NE(engine::CurlLibrary::get(&error), nullptr) << error;
}

}  // namespace
