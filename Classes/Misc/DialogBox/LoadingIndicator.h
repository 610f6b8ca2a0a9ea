#pragma once

/// Blocks the running scene and shows the platform's activity circle. One hide ends any number of shows.
void ShowLoadingIndicator();
void HideLoadingIndicator();
