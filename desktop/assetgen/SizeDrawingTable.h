// What each size drawing shows: its list and index, the size code it stands
// for, the kind of window or door, and the marks it carries. Only this
// generator reads the codes; the program itself never takes a code apart.
#pragma once

#include <QString>
#include <vector>

enum class SizeDesign {
    Awning,         // one sash, opening lines from the lower corners to the top middle
    Casement,       // one tall sash, opening lines from one side to the middle of the other
    Ellipse,        // flat elliptical arch with spokes from the middle of the base
    Fixed,          // glass straight in the frame
    HalfRound,      // half circle with spokes; "(F)" from a hub, "(PD)" from one point
    PatioDoor,      // one tall panel, or two panels with an arrow on one
    PictureSlider,  // wide centre pane between two narrow side panes
    Hung,           // two sashes one above the other
    Slider,         // two sashes side by side (three for the widest gliders)
    Bay,            // centre unit between two angled side units, in perspective
    Transom,        // long low row of six lights
    LightsAwning,   // small wide window of four or six lights, no opening lines
    NarrowCasement, // narrow casement sash
    HeavyPicture,   // single glass with grid bars in a heavy double frame
    InswingDoor,    // glazed door leaf or pair of leaves
    RoundTop,       // half circle with spokes from a hub
    SlidingDoor,    // sliding panels, an arrow and a handle on the moving one
};

// How a code spells its size.
enum class CodeForm {
    FeetInches, // four digits: width feet, width inches, height feet, height inches
    Inches,     // four digits: width and height in whole inches, two digits each
    Bay,        // three feet-and-inches codes joined by "/": side, centre, side
    RoundTop,   // no size in the code; the rough opening stands for it
};

struct SizeDrawingEntry
{
    QString list;
    int index = 0;
    QString code;
    SizeDesign design = SizeDesign::Fixed;
    CodeForm form = CodeForm::FeetInches;
    int parts = 1;          // panels or sashes side by side where a design offers a choice
    bool hub = false;       // arched designs: spokes start from a small half circle
    bool secondArc = false; // arched designs: an inner arc between hub and frame
    bool letterE = false;
    bool greyGlass = false;
};

struct RealSize
{
    double width = 0;  // inches
    double height = 0; // inches
};

struct BaySize
{
    double side = 0;   // inches, each angled side unit
    double centre = 0; // inches
    double height = 0; // inches
};

// All 139 drawings, list by list, each list in index order.
const std::vector<SizeDrawingEntry> &sizeDrawingTable();

// The real width and height a code stands for; a bay gives the three units side by side.
RealSize realSize(const QString &code, CodeForm form);
BaySize baySize(const QString &code);

// The size the drawing takes up, in inches: a bay's side units are seen at an angle.
RealSize drawnSize(const SizeDrawingEntry &entry);
