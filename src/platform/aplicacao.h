#pragma once
// What the whole program sets once, right after the application object is
// made: Brazilian Portuguese for every text and format of the toolkit's own
// widgets and dialogs, the C library's numbers kept in their plain form, and
// the mouse wheel left to the page a box stands on.
namespace korv {

// Brazilian Portuguese as the default locale (month and day names, number
// and date formats of the toolkit's widgets), the toolkit's Portuguese
// texts loaded, the C library's number format left as C (the workbook and
// database libraries write numbers through it) and the wheel filter below
// installed. Safe to call more than once.
void prepararAplicacao();

// A combo box, spin box or date box takes the mouse wheel only while it has
// the focus; without it the wheel goes on to what holds the box (a
// scrolling page scrolls), and the box's value stays as it was. A push
// button of the program's own windows keeps its place in its row when it
// is hidden.
void instalarFiltroDaRoda();

}  // namespace korv
