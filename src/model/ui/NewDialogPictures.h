// The fixed pictures across the top of the New dialog's two pages: a kayak
// seen from above with its cockpit or cockpits, and dimension lines named
// like the page's boxes, so that a user sees what each number measures. The
// drawings are the same whatever the boxes hold.
#pragma once

#include <QPixmap>

namespace plankora {

// Page "Single Cockpit Kayak": cockpit length, width and the distance from
// the cockpit's aft end forward to the paddler's centre of gravity.
QPixmap SingleCockpitPicture();
// Page "Double Cockpit Kayak": the same for each cockpit, and the distance
// between the two paddlers' centres of gravity.
QPixmap DoubleCockpitPicture();

}  // namespace plankora
