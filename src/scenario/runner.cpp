// Scenario runner library.
