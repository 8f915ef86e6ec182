# The logic under the scrolling views (which rows and items show, cell reuse, the grid's flow
# layout, drag, deceleration and paging), kept apart from views and drawing so it is tested alone.
add_library(platform_scroll_core
  flow_grid.cpp
  row_layout.cpp
  scroll_motion.cpp
)
target_link_libraries(platform_scroll_core PRIVATE quotes_warnings)
