#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>

#include "shell/useful_controls.h"

namespace kz {
namespace {

TEST(CheckBoxValuesTest, GreyHasNoTruthAndNoTruthStaysGrey)
{
    QCheckBox box;
    box.setTristate(true);
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(CheckToBool(&box), std::nullopt);
    box.setCheckState(Qt::Checked);
    EXPECT_EQ(CheckToBool(&box), true);
    box.setCheckState(Qt::Unchecked);
    EXPECT_EQ(CheckToBool(&box), false);
    EXPECT_EQ(BoolToCheck(true), 1);
    EXPECT_EQ(BoolToCheck(false), 0);
    EXPECT_EQ(BoolToCheck(std::nullopt), std::nullopt);
}

// A box over its owner, kept whole on the screen when the owner sits at
// an edge.
TEST(CentreOnTest, OverItsOwnerAndWithinTheScreen)
{
    QWidget owner;
    QWidget box;
    box.resize(200, 100);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QRect& place :
         {QRect(area.topLeft(), QSize(40, 30)), QRect(area.bottomRight() - QPoint(39, 29), QSize(40, 30)),
          QRect(area.center() - QPoint(150, 150), QSize(300, 300))}) {
        SCOPED_TRACE(place.x());
        owner.setGeometry(place);
        CentreOn(&box, &owner);
        EXPECT_TRUE(area.contains(box.frameGeometry()));
    }
    // Away from the edges, centred on the owner.
    EXPECT_LE((box.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace kz
