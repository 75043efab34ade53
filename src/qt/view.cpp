// Qt view.
