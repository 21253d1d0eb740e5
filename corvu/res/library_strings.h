#pragma once

class TStringTable;

/// The texts of Corvu_R.
const TStringTable& LibraryStrings();
