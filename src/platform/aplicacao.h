#pragma once
// What the whole program sets once, right after the application object is
// made: Brazilian Portuguese for every text and format of the toolkit's own
// widgets and dialogs, the C library's numbers kept in their plain form, and
// the mouse wheel left to the page a box stands on, and a combo's list as
// wide as its items.
namespace korv {

// Brazilian Portuguese as the default locale (month and day names, number
// and date formats of the toolkit's widgets), the toolkit's Portuguese
// texts loaded, the C library's number format left as C (the workbook and
// database libraries write numbers through it), the wheel filter and the
// style below installed. Safe to call more than once.
void prepararAplicacao();

// A combo box, spin box or date box takes the mouse wheel only while it has
// the focus; without it the wheel goes on to what holds the box (a
// scrolling page scrolls), and the box's value stays as it was. A push
// button of the program's own windows keeps its place in its row when it
// is hidden.
void instalarFiltroDaRoda();

// A combo box's list opens at least as wide as its longest item (a list
// read on demand: of its first screenful), within the screen, instead of
// cutting the items to the box's width. Only in a widget application.
void instalarEstiloDasListas();

}  // namespace korv
