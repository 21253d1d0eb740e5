#pragma once

class TStringTable;

/// The texts of the workbench, for Corvu::SetAppStrings.
const TStringTable& WorkbenchStrings();
