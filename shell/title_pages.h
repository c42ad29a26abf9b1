// The content of the title's profiles page (the profile list with its name entry) and options
// page (the music and sound-effect volume sliders); the main page has none of its own.
#pragma once

#include "shell/title_visit.h"

// One frame of the page's content.
void UpdateTitlePage(const TitleVisit& visit);
