// Each game registers every class name once: a second registration of a name
// silently replaces the first, so one of two clips' scripts would be lost.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frame_tables.h"

namespace {

template <class Table>
class ModuleClasses : public ::testing::Test {};

using Games =
    ::testing::Types<frame_test::PannikTable, frame_test::HaybellTable, frame_test::PosylaTable,
                     frame_test::ZorboTable, frame_test::WhiskitTable, frame_test::CrumplaTable>;
TYPED_TEST_SUITE(ModuleClasses, Games);

TYPED_TEST(ModuleClasses, EveryClassNameIsRegisteredOnce) {
  engine::ModuleRegistrar registrar;
  TypeParam::registerModule(registrar);
  std::map<std::string, int> counts;
  for (const auto& entry : registrar.classes()) ++counts[entry.name];
  for (const auto& [name, count] : counts) EXPECT_EQ(count, 1) << name;
  EXPECT_FALSE(counts.empty());
}

}  // namespace
