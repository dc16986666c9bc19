#include "devtools/repair/executor.h"

#include "core/contexto.h"
#include "core/erro.h"
#include "core/globais.h"
#include "core/leitura_confirmada.h"
#include "core/numeros.h"
#include "core/transacao_repetida.h"
#include "devtools/repair/registro.h"
#include "platform/dialogs.h"
#include "platform/encerrar.h"
#include "session/acesso_rotinas.h"

namespace korv::devtools::repair {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

bool nivelCinco() {
    const auto ctx = contextoPainel();
    bool ok = false;
    // The user code as the console's opener reads it (32-bit).
    const qint32 cus = ctx ? ctx->LBLCUS.toInt(&ok) : 0;
    return ok && BUSCAR_NIVEL_SENHA(cus) == 5;
}

// The routine and those that follow it in one run.
QList<const Rotina *> cadeia(const Rotina *r) {
    QList<const Rotina *> l;
    auto seguir = [&l](const Rotina *x) {
        for (; x && !l.contains(x); x = x->seguinte.isEmpty() ? nullptr : rotina(x->seguinte)) l << x;
    };
    const QStringList passos = r ? r->passos : QStringList();
    seguir(r);
    for (const QString &p : passos) seguir(rotina(p));
    return l;
}

// Asks one input; false when the user cancelled or typed what the input
// cannot take (told to the user).
bool perguntar(const Entrada &e, QHash<QString, QVariant> &valores) {
    QString texto;
    if (e.tipo == TipoEntrada::Arquivo) {
        texto = dialogs().abrirArquivo(e.pergunta, QString(), QString());
    } else {
        bool ok = false;
        texto = InputBox(e.pergunta, QStringLiteral("ATENÇÃO"), QString(), &ok).trimmed();
        if (!ok) return false;
    }
    if (texto.isEmpty()) {
        if (e.obrigatoria) {
            if (e.tipo != TipoEntrada::Arquivo)
                MsgBox(QStringLiteral("FAVOR INFORMAR ") + e.pergunta, Botoes::Ok, Icone::Exclamacao);
            return false;
        }
        valores.insert(e.nome, QVariant());
        return true;
    }
    switch (e.tipo) {
    case TipoEntrada::Inteiro: {
        bool ok = false;
        const qint64 n = texto.toLongLong(&ok);
        if (!ok) {
            MsgBox(QStringLiteral("VALOR INVÁLIDO: ") + e.pergunta, Botoes::Ok, Icone::Exclamacao);
            return false;
        }
        valores.insert(e.nome, n);
        return true;
    }
    case TipoEntrada::Decimal: {
        double d = 0;
        if (!lerDecimalBR(texto, &d)) {
            MsgBox(QStringLiteral("VALOR INVÁLIDO: ") + e.pergunta, Botoes::Ok, Icone::Exclamacao);
            return false;
        }
        valores.insert(e.nome, d);
        return true;
    }
    case TipoEntrada::Texto:
    case TipoEntrada::Arquivo: break;
    }
    valores.insert(e.nome, texto);
    return true;
}

QList<Linha> leitura(const Rotina &r, Execucao &ex) {
    ex.rotinaAtual = r.nome;
    ex.linhaAtual = 0;
    if (!r.leitura.isEmpty()) return ex.ler(r.leitura, r.valoresLeitura ? r.valoresLeitura(ex) : QVariantList());
    if (r.lerLinhas) return r.lerLinhas(ex);
    return {Linha()};
}

void andar(const Rotina &r, const QList<Linha> &linhas, Execucao &ex) {
    ex.rotinaAtual = r.nome;
    ex.contador = r.contadorDaTela ? ex.contadorDaTela : 0;
    ex.totalLinhas = linhas.size();
    ex.linhaAtual = 0;
    for (const Linha &l : linhas) {
        ++ex.linhaAtual;
        ex.esquecerChaves();
        if (r.porLinha) r.porLinha(ex, l);
    }
    ex.esquecerChaves();
    if (r.aoFim) r.aoFim(ex);
    if (r.contadorDaTela) ex.contadorDaTela = ex.contador;
    if (r.registros == ContadorRegistros::Conta) ex.registros = ex.contador;
    else if (r.registros == ContadorRegistros::Zera) ex.registros = 0;
}

struct Falha {
    QString rotina;
    qint64 linha = 0, total = 0;
    QString erro;
    std::exception_ptr excecao;
};

QString textoDe(std::exception_ptr p) {
    try {
        std::rethrow_exception(p);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QString();
}

Resultado falhou(const Falha &f, const ContextoExecucao &ctx) {
    FECHAR_CONEXAO();
    // A server that did not answer, or rows another station held past the
    // wait for them, is no failure of the routine: the screen's handler
    // tells the user, and nothing of the run was stored.
    try {
        if (f.excecao) std::rethrow_exception(f.excecao);
    } catch (const ErroSemResposta &) {
        throw;
    } catch (const ErroRegistroEmUso &) {
        throw;
    } catch (...) {
    }
    const Rotina *r = rotina(f.rotina);
    if (r && r->tratador) {
        const Tratador &t = *r->tratador;
        if (!t.aviso.isEmpty()) MsgBox(t.aviso, Botoes::Ok, Icone::Critico, QStringLiteral("ATENÇÃO"));
        if (!t.local.isEmpty()) LOCAL_ERRO = t.local;
        ROTINA_ERRO = t.rotina;
        TRATAR_ERRO(ctx.LBLPSE, ctx.LBLPRC);
    }
    MsgBox(textoFalha(f.rotina, f.linha, f.total, f.erro), Botoes::Ok, Icone::Critico, QStringLiteral("ATENÇÃO"));
    return Resultado::Falhou;
}

}  // namespace

QString textoPergunta(const QString &nome, const QString &descricao, qint64 linhas) {
    return nome + QStringLiteral("\n\n") + descricao + QStringLiteral("\n\nLINHAS SELECIONADAS: ") +
           QString::number(linhas) + QStringLiteral("\n\nDESEJA EXECUTAR A ROTINA ?");
}

QString textoFalha(const QString &rotina, qint64 linha, qint64 total, const QString &erro) {
    QString t = QStringLiteral("A ROTINA ") + rotina + QStringLiteral(" FALHOU ");
    if (linha <= 0) t += QStringLiteral("NA LEITURA");
    else t += QStringLiteral("NA LINHA ") + QString::number(linha) + QStringLiteral(" DE ") + QString::number(total);
    t += QStringLiteral(". NADA FOI GRAVADO.");
    if (!erro.isEmpty()) t += QStringLiteral("\n\n") + erro;
    return t;
}

Resultado executarRotina(const QString &nome, const ContextoExecucao &ctx) {
    const Rotina *r = rotina(nome);
    if (!r || !r->oferecida || !nivelCinco()) return Resultado::Recusado;
    const QList<const Rotina *> rotinasDaExecucao = cadeia(r);

    QHash<QString, QVariant> entradas;
    for (const Rotina *x : rotinasDaExecucao)
        for (const Entrada &e : x->entradas)
            if (!entradas.contains(e.nome) && !perguntar(e, entradas)) return Resultado::Cancelado;

    Conexao *c = nullptr;
    try {
        c = &banco(KORVANDE);
    } catch (const ErroBanco &e) {
        return falhou({r->nome, 0, 0, QString::fromUtf8(e.what()), std::current_exception()}, ctx);
    }
    Execucao ex(*c, entradas);
    ex.definirLblPse(ctx.LBLPSE);
    if (ctx.QTDE_ATUALIZADOS) ex.contadorDaTela = *ctx.QTDE_ATUALIZADOS;

    // The reading alone, before the question: it writes nothing, and its
    // rows are the ones the run walks.
    QList<Linha> linhas;
    try {
        linhas = leitura(*r, ex);
    } catch (const ProgramaEncerrado &) {
        throw;
    } catch (...) {
        return falhou({r->nome, 0, 0, textoDe(std::current_exception()), std::current_exception()}, ctx);
    }

    // "Não" is the default button (the text asks to run a routine).
    if (MsgBox(textoPergunta(r->nome, r->descricao, linhas.size()), Botoes::SimNao, Icone::Pergunta,
               QStringLiteral("ATENÇÃO !")) != Resposta::Sim) {
        FECHAR_CONEXAO();
        return Resultado::Cancelado;
    }
    if (!nivelCinco()) return Resultado::Recusado;

    QStringList mensagens;
    std::optional<Falha> falha;
    const qint64 contadorAntes = ex.contadorDaTela;
    bool primeiraVez = true;
    try {
        c = &banco(KORVANDE);
        // The run is one transaction, made again whole when a deadlock
        // undid it: from the screen's counter as the run found it, with
        // every reading taken again (the rows the question counted may
        // have changed meanwhile). Its reads see what other stations
        // committed up to each of them, never the data as it stood at the
        // run's first read, and lock none of the rows they read.
        const LeituraConfirmada nivel(*c);
        emTransacao(*c, [&] {
            try {
                mensagens.clear();
                ex.contadorDaTela = contadorAntes;
                ex.registros.reset();
                for (const Rotina *x : rotinasDaExecucao) {
                    if (x != r || !primeiraVez) linhas = leitura(*x, ex);
                    andar(*x, linhas, ex);
                    if (x->contagem != Contagem::Nenhuma) mensagens << textoContagem(x->contagem, ex.contador);
                }
            } catch (const ErroConflitoTravas &) {
                primeiraVez = false;
                throw;
            } catch (const ProgramaEncerrado &) {
                throw;
            } catch (...) {
                // Where it failed, kept before the transaction is undone.
                falha = Falha{ex.rotinaAtual, ex.linhaAtual, ex.totalLinhas, textoDe(std::current_exception()),
                              std::current_exception()};
                throw;
            }
        });
    } catch (const ProgramaEncerrado &) {
        throw;
    } catch (...) {
        // The transaction could not start or end.
        if (!falha)
            falha = Falha{ex.rotinaAtual, ex.linhaAtual, ex.totalLinhas, textoDe(std::current_exception()),
                          std::current_exception()};
    }
    if (falha) return falhou(*falha, ctx);
    if (ctx.QTDE_ATUALIZADOS) *ctx.QTDE_ATUALIZADOS = ex.contadorDaTela;
    if (ctx.CONTADOR_REGISTROS && ex.registros) *ctx.CONTADOR_REGISTROS = qint32(*ex.registros);
    FECHAR_CONEXAO();
    for (const QString &m : mensagens) MsgBox(m);
    return Resultado::Feito;
}

}  // namespace korv::devtools::repair
