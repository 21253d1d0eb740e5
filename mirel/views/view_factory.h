#pragma once

#include "mirel/app/view_factory.h"

/// The workbench's views, for the application object.
const TViewFactory& GetViewFactory();
