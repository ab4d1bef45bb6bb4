-- What the Neovim tests of velk-lsp share: failures gathered and printed at the end (exit 1
-- when any), bounded waits, and the buffer's diagnostics as text.
local M = { WAIT_MS = 20000, failures = {} }

function M.fail(message)
  table.insert(M.failures, message)
end

function M.finish()
  for _, message in ipairs(M.failures) do
    io.stdout:write(message .. '\n')
  end
  vim.cmd(#M.failures == 0 and 'qall!' or 'cquit!')
end

-- Waits until condition holds; else fails with what it waited for, and finishes.
function M.wait_for(what, condition)
  if not vim.wait(M.WAIT_MS, condition, 20) then
    M.fail('no ' .. what .. ' within ' .. M.WAIT_MS / 1000 .. ' s')
    M.finish()
  end
end

-- The diagnostics as "LINE:COLUMN-END WORD", columns in bytes as Neovim keeps them.
function M.shown()
  local list = {}
  for _, d in ipairs(vim.diagnostic.get(0)) do
    table.insert(list, string.format('%d:%d-%d %s', d.lnum, d.col, d.end_col,
                                     d.message:gsub('^Unknown word: ', '')))
  end
  table.sort(list)
  return table.concat(list, ', ')
end

return M
